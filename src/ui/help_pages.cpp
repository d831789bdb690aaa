#include "ui/help_pages.h"

#include <QtGlobal>

// Resources compiled into a static library must be registered by hand, outside any namespace.
static void initHelpResource() {
  Q_INIT_RESOURCE(help);
}

namespace teebrook {

void registerHelpPages() {
  initHelpResource();
}

}  // namespace teebrook
