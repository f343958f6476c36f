#pragma once

namespace zalt {

void titleSequence();

}  // namespace zalt
