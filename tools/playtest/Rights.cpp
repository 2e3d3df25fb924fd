/*
 * Reads the calling thread's capabilities, switches the two that pass over file modes, and writes
 * them back.
 */
#include "playtest/Rights.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace Playtest {

void ObeyFileModes(bool isObeyed) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct rights[2]{};
    syscall(SYS_capget, &header, rights);
    constexpr auto Override = 1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH;
    // The permitted set is left alone, so that they can be taken up again later.
    rights[0].effective =
        isObeyed ? rights[0].effective & ~Override : rights[0].effective | (rights[0].permitted & Override);
    syscall(SYS_capset, &header, rights);
}

}  // namespace Playtest
