#pragma once

namespace zalt {

void saveDialog();

}  // namespace zalt
