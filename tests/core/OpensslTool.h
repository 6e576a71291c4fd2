#pragma once
// The stored-record layout worked through by the openssl command-line tool alone: PBKDF2
// through `openssl kdf`, AES through `openssl enc -K -iv`, Base64 through `openssl base64`.
// Records the tool makes must load in the game, and the game's records must open with it.
// The pass phrase reaches the tool through the environment, never through a printed line.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/StringCipher.h"

namespace Varnholt::OpensslTool {

struct Result {
    int status = -1;
    std::string out;
};

inline std::string PassHex() {
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : StringCipher::PassPhrase()) {
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    return hex;
}

inline Result RunInFolder(const std::filesystem::path& dir, const std::string& script) {
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "run.sh") << "set -e\ncd \"$(dirname \"$0\")\"\n" << script;
    setenv("VARNHOLT_TEST_PASSHEX", PassHex().c_str(), 1);
    Result r;
    const std::string cmd =
        "sh '" + (dir / "run.sh").string() + "' 2>'" + (dir / "stderr.txt").string() + "'";
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[4096];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
        r.status = pclose(p);
    }
    unsetenv("VARNHOLT_TEST_PASSHEX");
    return r;
}

inline const char* const deriveKey =
    "KEY=$(openssl kdf -keylen 16 -kdfopt digest:SHA1 -kdfopt hexpass:\"$VARNHOLT_TEST_PASSHEX\" "
    "-kdfopt hexsalt:\"$SALT\" -kdfopt iter:200 PBKDF2 | tr -d ':\\n')\n";

// The JSON text inside one stored record, or status != 0.
inline Result Decrypt(const std::filesystem::path& dir, const std::string& stored) {
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "record.b64", std::ios::binary) << stored;
    return RunInFolder(
        dir, std::string("openssl base64 -d -A -in record.b64 -out record.bin\n"
                         "IV=$(head -c 16 record.bin | od -An -tx1 -v | tr -d ' \\n')\n"
                         "SALT=$(head -c 48 record.bin | tail -c 32 | od -An -tx1 -v | tr -d ' \\n')\n"
                         "tail -c +49 record.bin > body.bin\n") +
                 deriveKey + "openssl enc -d -aes-128-cbc -K \"$KEY\" -iv \"$IV\" -in body.bin\n");
}

// A stored record of the JSON text, made with fresh random IV and salt from the tool.
inline Result Encrypt(const std::filesystem::path& dir, const std::string& json) {
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "plain.json", std::ios::binary) << json;
    return RunInFolder(dir,
                       std::string("openssl rand -out iv.bin 16\n"
                                   "openssl rand -out salt.bin 32\n"
                                   "IV=$(od -An -tx1 -v iv.bin | tr -d ' \\n')\n"
                                   "SALT=$(od -An -tx1 -v salt.bin | tr -d ' \\n')\n") +
                           deriveKey +
                           "openssl enc -aes-128-cbc -K \"$KEY\" -iv \"$IV\" -in plain.json -out body.bin\n"
                           "cat iv.bin salt.bin body.bin | openssl base64 -A\n");
}

}  // namespace Varnholt::OpensslTool
