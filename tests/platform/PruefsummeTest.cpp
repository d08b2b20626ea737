/*
 * Checks platform::Sha256 against fixed digests: a table pairs each text with its expected
 * lowercase hex string, and one loop hashes the text's bytes and compares the two.
 */
#include "platform/Pruefsumme.h"

#include <string>

#include <gtest/gtest.h>

namespace {

// The standard's examples and lengths around the end of a block, where the padding takes one block
// or spills into a second.
TEST(Pruefsumme, Sha256WieDieNorm)
{
    struct Beispiel {
        std::string text;
        const char* summe;
    };
    // Prefixes of this string probe the padding, which adds a marker byte and an 8-byte length: 55
    // + 9 = 64 fills one block exactly, while 56 needs a second; 119 and 120 repeat this one block
    // later.
    const std::string a(1000000, 'a');
    for (const Beispiel& f : {
             Beispiel{"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
             Beispiel{"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
             Beispiel{"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
                  "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
             Beispiel{a.substr(0, 55), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
             Beispiel{a.substr(0, 56), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
             Beispiel{a.substr(0, 63), "7d3e74a05d7db15bce4ad9ec0658ea98e3f06eeecf16b4c6fff2da457ddc2f34"},
             Beispiel{a.substr(0, 64), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
             Beispiel{a.substr(0, 119), "31eba51c313a5c08226adf18d4a359cfdfd8d2e816b13f4af952f7ea6584dcfb"},
             Beispiel{a.substr(0, 120), "2f3d335432c70b580af0e8e1b3674a7c020d683aa5f73aaaedfdc55af904c21c"},
             Beispiel{a, "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
         }) {
        // A failure is reported by length, since the text can be a million bytes long; 56 stands
        // for two rows.
        SCOPED_TRACE(f.text.size());
        EXPECT_EQ(platform::Sha256({reinterpret_cast<const uint8_t*>(f.text.data()), f.text.size()}), f.summe);
    }
}

}  // namespace
