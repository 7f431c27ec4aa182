// The cipher's parts on a save-sized text (16 MB): Base64 both ways and the
// whole Encrypt and Decrypt, so a slow step shows apart from the JSON.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "platform/crypto/Base64.h"
#include "platform/crypto/Cipher.h"

namespace {

// Times Base64 and the cipher separately on one shared text, so the cost of each direction can be
// compared. The text is built on first use, 16 x 1,048,576 = 16,777,216 characters, and kept for
// the process, so the benchmarks work on identical input. The decode and decrypt benchmarks
// prepare their encoded or enciphered input before the loop, which leaves just the inverse step to
// repeat.
const std::string& SaveSizedText() {
    static const std::string text = [] {
        std::mt19937 random(3);
        std::string t(16u << 20, ' ');
        for (char& c : t)
            c = static_cast<char>(' ' + random() % 90);
        return t;
    }();
    return text;
}

void BM_Base64Encode(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(dw::Base64Encode(SaveSizedText()));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(SaveSizedText().size()));
}
BENCHMARK(BM_Base64Encode)->Unit(benchmark::kMillisecond);

void BM_Base64Decode(benchmark::State& state) {
    const std::string encoded = dw::Base64Encode(SaveSizedText());
    for (auto _ : state)
        benchmark::DoNotOptimize(dw::Base64Decode(encoded));
    // Throughput counts the encoded characters read, about 4/3 of the raw text, whereas the
    // decrypt benchmark counts plain bytes, so the two rates have different bases.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(encoded.size()));
}
BENCHMARK(BM_Base64Decode)->Unit(benchmark::kMillisecond);

void BM_CipherEncrypt(benchmark::State& state) {
    const dw::Cipher cipher;
    for (auto _ : state)
        benchmark::DoNotOptimize(cipher.Encrypt(SaveSizedText()));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(SaveSizedText().size()));
}
BENCHMARK(BM_CipherEncrypt)->Unit(benchmark::kMillisecond);

void BM_CipherDecrypt(benchmark::State& state) {
    const dw::Cipher cipher;
    const std::string stored = *cipher.Encrypt(SaveSizedText());
    for (auto _ : state)
        benchmark::DoNotOptimize(cipher.Decrypt(stored));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(SaveSizedText().size()));
}
BENCHMARK(BM_CipherDecrypt)->Unit(benchmark::kMillisecond);

}  // namespace
