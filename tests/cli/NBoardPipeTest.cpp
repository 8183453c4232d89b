// The built reversi-cli as a front end runs it: a child process talking NBoard over two pipes.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

class EngineProcess {
public:
    EngineProcess()
    {
        int toChild[2];
        int fromChild[2];
        if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(toChild[0], STDIN_FILENO);
            ::dup2(fromChild[1], STDOUT_FILENO);
            for (const int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]})
                ::close(fd);
            ::execl(REVERSI_CLI, REVERSI_CLI, "nboard", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(toChild[0]);
        ::close(fromChild[1]);
        input_ = toChild[1];
        output_ = ::fdopen(fromChild[0], "r");
    }

    ~EngineProcess()
    {
        closeInput();
        if (output_)
            std::fclose(output_);
        if (pid_ > 0 && !waited_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }

    bool started() const { return pid_ > 0 && output_; }

    void send(const std::string& text)
    {
        for (std::size_t sent = 0; sent < text.size();) {
            const ssize_t n = ::write(input_, text.data() + sent, text.size() - sent);
            if (n <= 0)
                return;
            sent += static_cast<std::size_t>(n);
        }
    }

    // Every answer up to and including the first that starts with `start`; what came when the
    // engine ended first.
    std::vector<std::string> readUntil(const std::string& start)
    {
        std::vector<std::string> lines;
        char* line = nullptr;
        std::size_t capacity = 0;
        ssize_t length = 0;
        while ((length = ::getline(&line, &capacity, output_)) > 0) {
            lines.emplace_back(line, static_cast<std::size_t>(length) - (line[length - 1] == '\n' ? 1 : 0));
            if (lines.back().rfind(start, 0) == 0)
                break;
        }
        std::free(line);
        return lines;
    }

    void closeInput()
    {
        if (input_ >= 0)
            ::close(input_);
        input_ = -1;
    }

    // The exit status once the input is closed and the engine has ended.
    int exitStatus()
    {
        closeInput();
        int status = 0;
        ::waitpid(pid_, &status, 0);
        waited_ = true;
        return status;
    }

private:
    pid_t pid_ = -1;
    int input_ = -1;
    std::FILE* output_ = nullptr;
    bool waited_ = false;
};

TEST(NBoardPipeTest, TheToolAnswersOverPipesStopsOnPingAndEndsWithItsInput)
{
    std::signal(SIGPIPE, SIG_IGN);
    EngineProcess engine;
    ASSERT_TRUE(engine.started());

    engine.send("nboard 2\n");
    EXPECT_EQ(engine.readUntil("set myname"), std::vector<std::string>{"set myname reversi-cli"});

    // A search that would run for hours, stopped by a ping.
    engine.send("set depth 20\ngo\n");
    ASSERT_EQ(engine.readUntil("status thinking").back(), "status thinking");
    engine.send("ping 1\n");
    const std::vector<std::string> toPong = engine.readUntil("pong 1");
    ASSERT_FALSE(toPong.empty());
    EXPECT_EQ(toPong.back(), "pong 1");

    // Garbage, and a line of a megabyte, answer nothing.
    engine.send("\x01\x02 junk\nmove Q99\n" + std::string(1 << 20, 'x') + "\nping 2\n");
    EXPECT_EQ(engine.readUntil("pong 2"), std::vector<std::string>{"pong 2"});

    // h8 alone empty: Black's h8 turns g8 and leaves Black row 8, 8 stones to 56.
    engine.send("set game (;GM[Othello]PC[NBoard]TY[8]BO[8 " + std::string(56, 'O') + "******O- *];)\n"
                "set depth 1\ngo\n");
    const std::vector<std::string> solved = engine.readUntil("===");
    ASSERT_FALSE(solved.empty());
    EXPECT_EQ(solved.back().substr(0, 11), "=== H8/-48/");

    EXPECT_EQ(engine.exitStatus(), 0);
}

}  // namespace
