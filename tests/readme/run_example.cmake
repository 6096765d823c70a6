# cmake -P script: run EXAMPLE and compare what it prints with EXPECTED,
# byte for byte; the example must also end with status 0.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${EXAMPLE} RESULT_VARIABLE status OUTPUT_VARIABLE printed
                ERROR_VARIABLE errors TIMEOUT 20)
file(READ ${EXPECTED} expected)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${EXAMPLE} ended with ${status}:\n${printed}${errors}")
endif()
if(NOT printed STREQUAL expected)
  message(FATAL_ERROR "${EXAMPLE} (README line ${LINE}) printed\n${printed}\ninstead of what the README says:\n${expected}")
endif()
