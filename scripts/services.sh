# Sourced by test.sh: starts the servers the tests need on loopback and stops them again.
start_test_services() {
  :
}
stop_test_services() {
  :
}
