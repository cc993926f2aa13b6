/*
 * Queues the call on a zero-delay Qt single-shot timer, so the event loop runs it.
 */
#include "framework/net/qt/CallLater.h"

#include <QTimer>

void CallLater(std::function<void()> call) { QTimer::singleShot(0, std::move(call)); }
