# Fills the package manager's manifest templates with the built setup's SHA-256.
# cmake -DSETUP=<exe> -DSOURCE=<deploy/> -DOUT=<folder> -DURL=<download address> -P fill_manifest.cmake
file(SHA256 ${SETUP} FQ_SETUP_SHA256)
string(TOUPPER ${FQ_SETUP_SHA256} FQ_SETUP_SHA256)
set(FQ_INSTALLER_URL ${URL})
file(GLOB templates ${SOURCE}/*.yaml.in)
foreach(template ${templates})
  get_filename_component(name ${template} NAME)
  string(REGEX REPLACE "\\.in$" "" name ${name})
  configure_file(${template} ${OUT}/${name} @ONLY)
endforeach()
