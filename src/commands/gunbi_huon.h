// The province columns of 隣国不穏化.
#pragma once

// Fills, for every row of the province list of the work record, the columns of 隣国不穏化: the
// acting house's castles there, the uprising risks and the restoration mark.
void Gunbi_HuonKuni_List();
