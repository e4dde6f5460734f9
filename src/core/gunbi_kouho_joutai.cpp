/*
 * Defines the shared candidate-list state; only the row-click switch starts at 1, everything else
 * at 0.
 */
#include "core/gunbi_kouho_joutai.h"

int8_t siji_kanou_kekka[SIJI_KANOU_MAX] = {};
uint8_t kouho_kakunin = 0;
uint8_t kouho_gyou_kyoka = 1;
uint8_t kouho_siro_hyourou[KOUHO_SIRO_GYOU_MAX] = {};
