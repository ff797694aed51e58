// What an act that the player may see fail gives back: its value, or the reason it failed, in
// Russian, as the player reads it. The rules and the file code alike report failures this way.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace torvel {

// A failure's reason; it becomes a failed Result of any kind.
struct Failure {
    std::string why;
};

template <class T = void>
class [[nodiscard]] Result;

// An act with nothing to give but its success.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure f) : failed_(true), why_(std::move(f.why)) {}

    explicit operator bool() const { return !failed_; }
    // The reason; empty on success.
    const std::string& why() const { return why_; }

private:
    bool failed_ = false;
    std::string why_;
};

// An act that gives a value when it succeeds.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Failure f) : why_(std::move(f.why)) {}

    explicit operator bool() const { return value_.has_value(); }
    // The reason; empty on success.
    const std::string& why() const { return why_; }
    // The value, on success only.
    T& operator*() { return *value_; }
    const T& operator*() const { return *value_; }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }

private:
    std::optional<T> value_;
    std::string why_;
};

}  // namespace torvel
