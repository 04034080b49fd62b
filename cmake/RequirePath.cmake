# require_path(PATH PACKAGE): stops the configuration when PATH, which the build names as it is
# instead of finding it, is missing, and says which Debian package has it (scripts/lib/packages.sh
# installs them all).
function(require_path path package)
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "${path} is missing: install the Debian package ${package}")
  endif()
endfunction()
