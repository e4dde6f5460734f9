/*
 * Defines the candidate record, where every list, count and cost cell starts at 0.
 */
#include "core/siji_kouho.h"

siji_kouho_rec siji_kouho{};
