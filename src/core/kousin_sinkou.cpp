#include "core/kousin_sinkou.h"

constinit kousin_sinkou_rec kousin_sinkou = Kousin_Sinkou_StartValue();

void Kousin_Sinkou_StartValues_Set() {
    kousin_sinkou = Kousin_Sinkou_StartValue();
}
