// The catalog reading step: clears the screen in the selection's colours,
// arms the failure handler and hands the catalog's end to the next screen.
#include "screens/startup/catalog_reading.hpp"

#include "core/colours.hpp"
#include "fonts/catalog.hpp"
#include "screens/startup/closing.hpp"
#include "screens/startup/selection.hpp"

namespace screens {

using namespace core::colours;

Step read_catalog(Program& p) {
  p.screen.set_colour(kLightCyan, kBlue);
  p.state.failure_armed = true;
  p.screen.clear_screen();
  if (fonts::read_catalog(p.state.fonts) == fonts::CatalogEnd::full) return Step{limit_screen};
  return Step{selection_screen};
}

}  // namespace screens
