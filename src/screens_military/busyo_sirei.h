// Whether the acting house may give a general orders: the screens ask it of the shared query.
#pragma once

#include "data/sirei_kanou.h"
