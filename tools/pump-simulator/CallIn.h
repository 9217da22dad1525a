#pragma once

#include <QMetaObject>
#include <QObject>
#include <QThread>

#include <optional>
#include <type_traits>
#include <utility>

namespace sim {

// True when `object` lives in the calling thread.
inline bool inThreadOf(const QObject* object)
{
    return object->thread() == QThread::currentThread();
}

// Runs `f` in the thread `object` lives in and returns its result, waiting for it; at once when
// that is the calling thread. The simulated pump may answer from a thread of its own while a test
// shapes it from another: each of the pump's public calls comes through here, so a call is
// carried out between two requests, never in the middle of one. `f` must not wait for the
// calling thread.
template <typename F>
auto callIn(const QObject* object, F&& f) -> std::invoke_result_t<F&>
{
    using Result = std::invoke_result_t<F&>;
    static_assert(!std::is_reference_v<Result>, "a reference would outlive the call in the other thread");
    if (inThreadOf(object)) {
        return f();
    }
    auto* context = const_cast<QObject*>(object);
    if constexpr (std::is_void_v<Result>) {
        QMetaObject::invokeMethod(context, [&f] { f(); }, Qt::BlockingQueuedConnection);
    } else {
        std::optional<Result> result;
        QMetaObject::invokeMethod(context, [&f, &result] { result.emplace(f()); }, Qt::BlockingQueuedConnection);
        return std::move(*result);
    }
}

} // namespace sim
