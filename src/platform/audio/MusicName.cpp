/*
 * Gives each music item its name as text; a value outside the enum gives its number.
 */
#include "platform/audio/MusicName.h"

namespace hl {

std::string ToString(MusicName name) {
    switch (name) {
        case MusicName::UIBackground:
            return "UIBackground";
        case MusicName::GameBackground:
            return "GameBackground";
    }
    return std::to_string(static_cast<int>(name));
}

}  // namespace hl
