/*
 * Keeps a short numbered history of texts in a preference store, shifted by copying from key to
 * key.
 */
#include "platform/store/BrokenCopies.h"

#include "platform/store/PreferenceStore.h"

namespace tavik {

std::string BrokenCopies::KeyOf(const std::string& key, int number) {
    return key + ".broken." + std::to_string(number);
}

std::string BrokenCopies::Keep(PreferenceStore& store, const std::string& key,
                               const std::string& text) {
    // Goes from the highest number down, so no copy is overwritten before it has moved: 2 to 3,
    // then 1 to 2.
    for (int number = KEPT - 1; number >= 1; --number) {
        const std::string from = KeyOf(key, number);
        if (store.HasKey(from)) {
            store.SetString(KeyOf(key, number + 1), store.GetString(from));
        }
    }
    const std::string newest = KeyOf(key, 1);
    store.SetString(newest, text);
    return newest;
}

} // namespace tavik
