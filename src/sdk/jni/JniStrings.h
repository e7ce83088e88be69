#pragma once

#include <string>
#include <string_view>

namespace OrvSDK {

// Java strings are UTF-16 and JNI's own UTF-8 is a modified form that rejects four-byte sequences, so text crosses
// the bridge as UTF-16. Broken input becomes U+FFFD instead of reaching the JVM.
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace OrvSDK
