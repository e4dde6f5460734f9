#include "core/ayumi_joutai.h"

ayumi_joutai_rec ayumi_joutai{};
