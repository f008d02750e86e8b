#pragma once

#include <httplib.h>

#include <string>
#include <string_view>

namespace services_tool {

// A request that has arrived whole, read back to the server from memory, and the answer
// collected so it can leave in one write.
class BufferedStream : public httplib::Stream {
  public:
    BufferedStream(int socket, std::string_view request) : socket_(socket), request_(request) {}

    bool is_readable() const override { return read_ < request_.size(); }
    bool is_writable() const override { return true; }
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return socket_; }

    std::string TakeWritten() { return std::move(written_); }

  private:
    int socket_;
    std::string_view request_;
    std::size_t read_ = 0;
    std::string written_;
};

}  // namespace services_tool
