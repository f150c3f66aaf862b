/*
 * Turns a pointer release into an event without arguments on the shared dispatcher, so this
 * component holds no listeners.
 */
#include "dialogs/ReturnPictureIndex.h"

#include "core/EventDispatcherExtension.h"
#include "core/Reg.h"

namespace jigsaw {

void ReturnPictureIndex::OnPointerUp(engine::ui::PointerEventData&) {
    Core::EventDispatcherExtension::DispatchEvent(Core::Reg::EventDispatcher(),
                                                  Core::Events::AppEventType::WHERE_OR_NOT_FIRST_CLICKED);
}

}  // namespace jigsaw
