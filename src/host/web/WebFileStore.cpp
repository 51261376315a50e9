/*
 * Keeps files as text entries in the browser's local storage. A method checks the name first, then
 * builds the prefixed key and calls a small JavaScript function that catches the storage's
 * exceptions and answers with null or 0 instead. Bytes pass through StoredValue on the way in and
 * out, since local storage holds only strings. Text coming back from JavaScript lies on the C
 * heap, and JsText frees it.
 */
#include "host/web/WebFileStore.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <emscripten.h>

#include "engine/core/Log.h"
#include "host/web/StoredValue.h"

namespace mw {
namespace {

EM_JS_DEPS(web_file_store, "$stringToNewUTF8,$lengthBytesUTF8,$stringToUTF8,malloc");

// clang-format off: these bodies are JavaScript
// Storage can be switched off or full; every access is guarded, and a refusal is an answer, not a crash.
EM_JS(char*, StorageRead, (const char* key), {
    try {
        const value = localStorage.getItem(UTF8ToString(key));
        // A missing entry gives null, which callers read as "no such file".
        return value == null ? 0 : stringToNewUTF8(value);
    } catch (error) {
        console.warn("Reading the browser storage failed: " + error.message);
        return 0;
    }
});

EM_JS(int, StorageWrite, (const char* key, const char* value), {
    try {
        localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
        return 1;
    } catch (error) {
        console.warn("Writing the browser storage failed: " + error.message);
        return 0;
    }
});

EM_JS(int, StorageRemove, (const char* key), {
    try {
        localStorage.removeItem(UTF8ToString(key));
        return 1;
    } catch (error) {
        return 0;
    }
});

// The names under `prefix`, each followed by a zero byte (names hold no zero byte).
EM_JS(char*, StorageNames, (const char* prefix, int* size), {
    let text = "";
    try {
        const start = UTF8ToString(prefix);
        for (let i = 0; i < localStorage.length; ++i) {
            const key = localStorage.key(i);
            // For "save" and "log" the text becomes "save\0log\0": 9 bytes reported through size,
            // 10 allocated with the closing zero. List needs that count, because a plain C string
            // would end after "save".
            if (key.startsWith(start)) text += key.slice(start.length) + "\0";
        }
    } catch (error) {
        // Drops the names gathered so far, so a failure gives an empty list and not a partial one.
        text = "";
    }
    const bytes = lengthBytesUTF8(text) + 1;
    const out = _malloc(bytes);
    stringToUTF8(text, out, bytes);
    HEAP32[size >> 2] = bytes - 1;
    return out;
});
// clang-format on

struct Free {
    void operator()(char* text) const { std::free(text); }
};
using JsText = std::unique_ptr<char, Free>;

}  // namespace

std::optional<Bytes> WebFileStore::ReadBytes(std::string_view name) const {
    if (!IsValidName(name)) return std::nullopt;
    const JsText stored(StorageRead(Key(name).c_str()));
    if (!stored) return std::nullopt;
    auto bytes = StoredValue::Decode(stored.get());
    if (!bytes) Log::Warning("The stored file {} is not in a form this game wrote; it is left alone", name);
    return bytes;
}

bool WebFileStore::WriteBytes(std::string_view name, std::span<const std::uint8_t> bytes) {
    if (!IsValidName(name)) return false;
    return StorageWrite(Key(name).c_str(), StoredValue::Encode(bytes).c_str()) != 0;
}

bool WebFileStore::WriteAside(std::string_view folder, std::string_view name, std::span<const std::uint8_t> bytes) {
    if (!IsValidName(folder) || !IsValidName(name)) return false;
    const std::string key = Key(folder) + "/" + std::string(name);
    return StorageWrite(key.c_str(), StoredValue::Encode(bytes).c_str()) != 0;
}

// Asks only for the entry, without decoding it: a file that ReadBytes cannot decode still exists
// here.
bool WebFileStore::Exists(std::string_view name) const {
    if (!IsValidName(name)) return false;
    return JsText(StorageRead(Key(name).c_str())) != nullptr;
}

// True means the file is not there afterwards, so an invalid name, which can have no file, and a
// name never stored both succeed.
bool WebFileStore::Delete(std::string_view name) {
    if (!IsValidName(name)) return true;
    return StorageRemove(Key(name).c_str()) != 0;
}

std::vector<std::string> WebFileStore::List() const {
    int size = 0;
    const JsText names(StorageNames(prefix_.c_str(), &size));
    std::vector<std::string> list;
    const std::string_view all(names.get(), static_cast<std::size_t>(size));
    for (std::size_t start = 0, end; (end = all.find('\0', start)) != std::string_view::npos; start = end + 1) {
        const auto name = all.substr(start, end - start);
        if (IsValidName(name)) list.emplace_back(name);
    }
    // The browser sets the order of the keys; sorting makes the list the same from call to call.
    std::ranges::sort(list);
    return list;
}

}  // namespace mw
