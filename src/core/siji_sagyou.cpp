/*
 * Defines the command work record, where every cell, lists included, starts at zero.
 */
#include "core/siji_sagyou.h"

siji_sagyou_rec siji_sagyou{};
