// The player's folders by the XDG base directories: an unset, empty or
// relative variable is ignored, and the default under the home folder used.
#pragma once

#include <QString>

namespace quadrilla {

// $XDG_STATE_HOME/quadrilla, else ~/.local/state/quadrilla: the kept game.
QString StateFolder();
// $XDG_DATA_HOME/quadrilla, else ~/.local/share/quadrilla: the statistics.
QString DataFolder();

}  // namespace quadrilla
