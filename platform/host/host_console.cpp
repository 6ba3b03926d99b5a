/*
 * Prepares the standard descriptors and writes the programs' text to standard output. The flags
 * from guardStandardStreams() have to reach writeStandardOutput(), because a descriptor reopened
 * on /dev/null would accept the text and look like success. HostConsole converts each piece of
 * text, writes it and holds on to the first error.
 */
#include "platform/host/host_console.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/host/code_page.h"

namespace pc {

StandardStreams guardStandardStreams() {
    StandardStreams streams;
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) {
            continue;
        }
        // The lowest free number is this one, as the lower ones are open.
        (void)open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        streams.outputClosed = streams.outputClosed || fd == 1;
        streams.errorClosed = streams.errorClosed || fd == 2;
    }
    return streams;
}

std::string writeStandardOutput(std::string_view text, const StandardStreams& streams) {
    if (text.empty()) {
        return {};
    }
    if (streams.outputClosed) {
        return "cannot write the standard output: it is closed";
    }
    // write() may take only part of the text, so the loop goes on with what is left. A result of 0
    // counts as a failure, or the loop might never end.
    while (!text.empty()) {
        const ssize_t n = write(STDOUT_FILENO, text.data(), text.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return std::string("cannot write the standard output: ") +
                   (n < 0 ? std::strerror(errno) : "nothing was written");
        }
        text.remove_prefix(static_cast<size_t>(n));
    }
    return {};
}

void HostConsole::text(std::string_view bytes) {
    if (!failure_.empty()) {
        return;
    }
    // Box lines and accents become the characters the text screen shows.
    failure_ = writeStandardOutput(cp437ToUtf8(bytes), streams_);
}

}  // namespace pc
