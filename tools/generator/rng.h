#pragma once
// Seeded pseudo-random numbers for the generator: splitmix64 spreads seeds, xoshiro256** draws the
// streams. Every byte of a generated transfer comes from here, so one seed always gives one file.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <span>

inline std::uint64_t splitmix64(std::uint64_t& state)
{
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// One well-spread seed from several parts (global seed, a salt, a table, an ordinal...).
inline std::uint64_t mixSeed(std::initializer_list<std::uint64_t> parts)
{
    std::uint64_t state = 0x6A09E667F3BCC909ull;
    for (std::uint64_t part : parts) {
        state ^= part;
        state = splitmix64(state);
    }
    return state;
}

class Rng {
public:
    explicit Rng(std::uint64_t seed)
    {
        for (auto& word : s_) word = splitmix64(seed);
    }

    std::uint64_t next()
    {
        const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
        const std::uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = rotl(s_[3], 45);
        return result;
    }

    // 0 .. n-1 (n > 0). The modulo bias is far below anything a test data set could show.
    std::uint64_t below(std::uint64_t n) { return next() % n; }
    // lo .. hi inclusive.
    std::int64_t between(std::int64_t lo, std::int64_t hi)
    {
        return lo + std::int64_t(below(std::uint64_t(hi - lo) + 1));
    }
    double unit() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    bool chance(double p) { return unit() < p; }

    template <class T> const T& pick(std::span<const T> items) { return items[below(items.size())]; }

    void fill(std::uint8_t* out, std::size_t n)
    {
        while (n >= 8) {
            const std::uint64_t v = next();
            std::memcpy(out, &v, 8);
            out += 8;
            n -= 8;
        }
        if (n > 0) {
            const std::uint64_t v = next();
            std::memcpy(out, &v, n);
        }
    }

private:
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t s_[4];
};
