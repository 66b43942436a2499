#pragma once

namespace lumora {

// Gold for the net medals of a play at an exchange rate in tenths of a medal
// per 100 gold (70 = 7 medals): whole hundreds, nothing for a loss.
int exchangeGold(int netMedals, int changeRate);

}  // namespace lumora
