// The attack-target provinces of the strategy phase.
#pragma once

// Builds, for the acting house and the strategy impulse of the system record, the list of
// attack-target provinces into the province list of the command work record, with its count.
void Senryaku_KougekiKuni_Make();
