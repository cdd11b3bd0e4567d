#pragma once

namespace kerb::Pelto {

/// `Custom` keeps whatever the driver's template says.
enum class AiDifficulty { Custom, Easy, Meduim, Hard };

}  // namespace kerb::Pelto
