#pragma once
// The load tool's command line:
//   meetload --broker HOST:PORT --games N [--tls] [--think MS] [--processes P]
//            [--stretches K] [--timeout SECONDS]
// --tls checks the broker's certificate against the system's store (plain
// MQTT is taken only on a loopback address). Each side pauses about MS
// before each move, as a player thinks (0, none, unless named). The games are shared out
// among P processes (4 unless named), each a single thread as the program's
// link is, so that this one tool, which plays for two thousand players, does
// not become the bottleneck it measures. K codes are stretched at once in
// all (64 MiB each; 4 unless named). The rounds get SECONDS to end (600
// unless named).

#include <string>

#include "meeting/MqttClient.h"

namespace tromel::meetload {

struct Options {
    MeetingServer server;
    std::string broker;  // as given
    unsigned long games = 0;
    unsigned long thinkMs = 0;
    unsigned long processes = 4;
    unsigned long stretches = 4;
    unsigned long timeoutSeconds = 600;
    // A process of a run shared out: the seed of its first game.
    unsigned long workerFirstSeed = 0;

    bool isWorker() const { return workerFirstSeed != 0; }
};

// Ends the program with a message for a command line it cannot take.
Options parseOptions(int argc, char** argv);

}  // namespace tromel::meetload
