"""A licence list as an iLok account exports it, in the sample user's Documents folder."""
import csv
import io
from dataclasses import dataclass

from . import write

HEADER = [
    "Product Name", "Publisher Name", "Subtype", "Expiration Date", "Deposit Date", "Type", "License Status",
    "Activation Location", "Activations", "Publisher License ID", "License Reference #"]


@dataclass(frozen=True)
class Licence:
    product: str
    publisher: str
    status: str = "Active"
    location: str = "Studio iLok"
    activations: str = "1 of 2 activations used"
    expires: str = ""

    def row(self, number):
        subtype = "Subscription" if self.expires else "Full"
        return [
            self.product, self.publisher, subtype, self.expires, f"2023-{number % 12 + 1:02}-14", "Product",
            self.status, self.location, self.activations, "", f"SAMPLE-{number:04}"]


MATCHING = [
    Licence("Decapitator", "Soundtoys, Inc."),
    Licence("EchoBoy", "Soundtoys, Inc.", activations="2 of 2 activations used"),
    Licence("EchoBoy", "Soundtoys, Inc.", "Surrendered", "", "0 of 2 activations used"),
    Licence("Little Plate", "Soundtoys, Inc.", location="Laptop"),
    Licence("Blackhole", "Eventide Inc"),
    Licence("Omnipressor", "Eventide Inc", "Inactive", "", "Not activated"),
    Licence("Amp Room", "Softube AB", "Expired", "", "0 of 1 activation used", expires="2024-03-01"),
    Licence("soothe2", "oeksound Ltd", activations="1 of 3 activations used"),
]

# Each of these leads to a suggestion.
NEARLY_MATCHING = [
    Licence("Micro Shift", "Soundtoys, Inc."),
    Licence("Oxford Limiter V3 Native", "Sonnox Ltd"),
    Licence("Eventide H910 Harmonizer", "Eventide Inc"),
    Licence("Tape Echoes Bundle", "Harbour Music Store"),
]

NOT_INSTALLED = [
    Licence("Glacier Strings", "Northlight Audio"),
    Licence('Spring Tank "Deluxe"', "Old Street DSP"),
    Licence("Hallraum für Chöre", "Klangwerk GmbH", "Expired", "", expires="2023-12-31"),
]


def populate(library):
    text = io.StringIO()
    rows = csv.writer(text)
    rows.writerows([["Licenses of the sample account"], HEADER])
    for number, licence in enumerate(MATCHING + NEARLY_MATCHING + NOT_INSTALLED, start=1):
        rows.writerow(licence.row(number))
    write(library.home / "Documents" / "iLok Licenses.csv", text.getvalue())
