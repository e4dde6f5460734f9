/*
 * Holds the planners' work lists, which start zeroed and are filled by each planner before it
 * reads them.
 */
#include "core/sikou_list_sagyou.h"

sikou_list_sagyou_rec sikou_list_sagyou;
