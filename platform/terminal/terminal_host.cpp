// Placeholder until the terminal backend lands.
namespace vxk::platform::terminal {}
