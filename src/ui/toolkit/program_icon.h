#pragma once
// The program's icon: a flag on the green. Drawn, so that it is sharp at every size the desktop asks
// for (window, task bar); the desktop entry uses the same picture as a file.
#include <QIcon>

namespace teebrook {

QIcon programIcon();

}  // namespace teebrook
