"""The generated package manager manifest: the format's rules, the values the deployment
needs, the hash of the setup that was built, and a status for every exit status.

Run: python3 manifest_test.py (FQ_MANIFEST_DIR, FQ_SETUP and FQ_SOURCE_DIR from ctest).
"""
import copy
import hashlib
import os
import re
import unittest

import yaml

import manifest_rules

MANIFEST_DIR = os.environ.get("FQ_MANIFEST_DIR", "")
SETUP = os.environ.get("FQ_SETUP", "")
SOURCE_DIR = os.environ.get("FQ_SOURCE_DIR", "")
FILES = {
    "version": "Fotoquill.Fotoquill.yaml",
    "installer": "Fotoquill.Fotoquill.installer.yaml",
    "defaultLocale": "Fotoquill.Fotoquill.locale.de-DE.yaml",
}


def load(manifest_type):
    with open(os.path.join(MANIFEST_DIR, FILES[manifest_type]), encoding="utf-8") as f:
        return yaml.safe_load(f)


def setup_exit_statuses():
    """The non-zero statuses of the setup's enum, as the code defines them."""
    with open(os.path.join(SOURCE_DIR, "setup", "exit_status.h"), encoding="utf-8") as f:
        header = f.read()
    return {int(n) for n in re.findall(r"^\s*\w+ = (\d+),", header, re.M)} - {0}


class GeneratedManifest(unittest.TestCase):
    def test_each_file_meets_the_format(self):
        for manifest_type in FILES:
            with self.subTest(manifest_type):
                document = load(manifest_type)
                self.assertEqual(manifest_rules.check(document, manifest_type), [])
                self.assertEqual(document["ManifestVersion"], "1.10.0")
                self.assertEqual(document["PackageIdentifier"], "Fotoquill.Fotoquill")
                self.assertEqual(document["PackageVersion"], "4.42")

    def test_installer_describes_the_built_setup(self):
        installer = load("installer")
        with open(SETUP, "rb") as f:
            digest = hashlib.sha256(f.read()).hexdigest()
        self.assertEqual(installer["Installers"][0]["InstallerSha256"].lower(), digest)
        self.assertTrue(installer["Installers"][0]["InstallerUrl"].startswith("https://"))
        self.assertEqual(installer["Installers"][0]["Architecture"], "x86")
        expected = {"InstallerType": "exe", "Scope": "machine", "UpgradeBehavior": "install",
                    "ElevationRequirement": "elevationRequired"}
        self.assertEqual({k: installer[k] for k in expected}, expected)
        self.assertEqual(installer["InstallerSwitches"], {
            "Silent": "/silent", "SilentWithProgress": "/silent",
            "InstallLocation": '/folder="<INSTALLPATH>"', "Log": '/log="<LOGPATH>"'})
        self.assertEqual(installer["AppsAndFeaturesEntries"], [{
            "DisplayName": "Fotoquill (remove only)", "Publisher": "Tobar Velinek",
            "DisplayVersion": "4.42", "ProductCode": "Fotoquill", "InstallerType": "exe"}])
        locale = load("defaultLocale")
        self.assertEqual(locale["PackageLocale"], "de-DE")
        self.assertEqual(load("version")["DefaultLocale"], "de-DE")

    def test_every_status_of_the_setup_has_its_response(self):
        codes = {c["InstallerReturnCode"]: c["ReturnResponse"]
                 for c in load("installer")["ExpectedReturnCodes"]}
        statuses = setup_exit_statuses()
        self.assertTrue({1, 2, 3, 4, 6, 7} <= statuses)
        self.assertEqual(set(codes), statuses)
        self.assertEqual(codes[1], "packageInUseByApplication")
        self.assertEqual(codes[4], "installInProgress")
        self.assertEqual(codes[6], "blockedByPolicy")
        self.assertEqual(codes[7], "rebootRequiredToFinish")


class Rules(unittest.TestCase):
    """The rules catch what the format forbids, one fault at a time."""

    def test_faults_are_reported(self):
        faults = [
            ("installer", lambda d: d["ExpectedReturnCodes"][0].update(ReturnResponse="busy"),
             "not one of the format's values"),
            ("installer", lambda d: d["ExpectedReturnCodes"][0].update(InstallerReturnCode=0),
             "not a non-zero exit code"),
            ("installer", lambda d: d["Installers"][0].update(InstallerSha256="@FQ@"),
             "does not match"),
            ("installer", lambda d: d["Installers"][0].pop("InstallerUrl"),
             "required field InstallerUrl"),
            ("installer", lambda d: d.update(Scope="system"), "not one of"),
            ("installer", lambda d: d.update(InstallModes=["silent", "silent"]), "items repeat"),
            ("installer", lambda d: d.update(Installers=[]), "fewer than 1"),
            ("installer", lambda d: d.update(PackageVersion=4.42), "not a text"),
            ("version", lambda d: d.update(ManifestType="installer"), "must be 'version'"),
            ("version", lambda d: d.update(PackageIdentifier="Fotoquill"), "does not match"),
            ("defaultLocale", lambda d: d.pop("License"), "required field License"),
            ("defaultLocale", lambda d: d.update(ShortDescription="ok"), "shorter than 3"),
            ("defaultLocale", lambda d: d.update(Moniker="fq"), "has no rule"),
        ]
        for manifest_type, spoil, message in faults:
            document = copy.deepcopy(load(manifest_type))
            spoil(document)
            problems = manifest_rules.check(document, manifest_type)
            with self.subTest(manifest_type=manifest_type, message=message):
                self.assertTrue(any(message in p for p in problems), problems)


if __name__ == "__main__":
    unittest.main()
