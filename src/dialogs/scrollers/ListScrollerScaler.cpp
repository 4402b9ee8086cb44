/*
 * Registers a marker component without described fields, which ListScrollerItem looks up among a
 * panel's children.
 */
#include "dialogs/scrollers/ListScrollerScaler.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(ListScrollerScaler, Component);

void ListScrollerScaler::describe(Description<ListScrollerScaler>&) {}

} // namespace casino
