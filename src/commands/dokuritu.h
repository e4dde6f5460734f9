// Independence: a general group becomes a daimyo house.
#pragma once

// At a new game with random promoted houses: five general groups drawn at random among those of
// state 2, 3 or 4 become houses in the slots set aside for them.
void Dokuritu_Syoki_Exec();
