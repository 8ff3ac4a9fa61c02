// Not built yet: this family draws nothing so far.
#include "items/families.h"

namespace korvesta {

ItemList DeltaItems() { return {}; }

}  // namespace korvesta
