// NUL-terminated code page 932 texts held in fixed buffers, as the world keeps them.
#pragma once
#include <array>
#include <cstring>
#include <string_view>

#include "document/cp932.h"

namespace zeb {

template <std::size_t N>
using TextBuffer = std::array<char, N>;

// The text up to its NUL (or the whole buffer if a NUL is missing).
template <std::size_t N>
std::string_view textOf(const TextBuffer<N>& buffer) {
    const void* nul = std::memchr(buffer.data(), 0, N);
    return {buffer.data(), nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - buffer.data()) : N};
}

// Stores a text, cut at the last whole character that leaves room for the NUL.
template <std::size_t N>
void setText(TextBuffer<N>& buffer, std::string_view text) {
    text = cp932::cutToBytes(text, N - 1);
    std::memcpy(buffer.data(), text.data(), text.size());
    buffer[text.size()] = '\0';
}

template <std::size_t N>
void clearText(TextBuffer<N>& buffer) { buffer[0] = '\0'; }

template <std::size_t N>
bool isEmpty(const TextBuffer<N>& buffer) { return buffer[0] == '\0'; }

}  // namespace zeb
