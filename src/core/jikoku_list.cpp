#include "core/jikoku_list.h"

jikoku_list_rec jikoku_list = {0, {}, -1};
