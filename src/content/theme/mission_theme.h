// What the contacts' missions and the hunts from the helicopter both show.
#pragma once

#include "content/theme/theme.h"

namespace kerb {

class GoalCard;

namespace theme {

/// Hidden until it has a goal. It is 400 units wide, and placed by a stack or by `place`.
GoalCard& goalCard(Object& parent, Place place = {});
/// A band across the screen that springs up with a jingle whenever it is shown. It starts hidden.
Object& verdictBanner(Object& parent, std::string verdict, std::string detail, bool won);

}  // namespace theme
}  // namespace kerb
