// The message ticker on the panel's message line, and the yes/no question.
#pragma once

#include <cstdint>

namespace zalt {

void queueMessage(const char* text);
void clearTicker();
void tickerStep();
bool tickerBusy();
void showMessage(const char* text);
bool askYesNo(const char* question);  // true for "Ja"

}  // namespace zalt
