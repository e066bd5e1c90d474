// The personal-information pages read as the form prints them: the captions
// of the contact and representative blocks, the notes of the regime questions.
import { readFileSync } from 'node:fs';

const en = JSON.parse(readFileSync('forms/itr4/assets/orvane-live-26/i18n/ITR4/en.json', 'utf8')).itr4.form;
const PI = 'personal_information_';

describe('ITR-4 personal information texts', () => {
  it.each([
    ['labels', `${PI}contact_contactdetails`, 'Details to be provided for communication purposes:'],
    ['labels', `${PI}contact_address`, 'Addresses to be provided for communication purposes:'],
    ['labels', `${PI}contact_address_alternateaddress`, 'Secondary Address:'],
    ['labels', `${PI}filingstatus_taxregimedetails_note_dummy`,
      "Note : Form 10IEA is required to be filed in case of business income so If you have filed form 10IEA within due date for any earlier assessment year along with ITR 3/4 then select 'Yes'"],
    ['labels', `${PI}filingstatus_assesseedetails_assesseerepdetails`, 'If yes, please furnish following information'],
    ['labels', `${PI}filingstatus_assesseedetails_assesseerepdetails_repcontact`, '3. Contact no of the representative assessee'],
    ['notes', `${PI}contact`, 'Details furnished here will be used for communication purposes'],
    ['notes', `${PI}filingstatus_taxregimedetails_f10ieacurrayoldregime`, 'If answer to A23(B) is No, furnish ITR in new tax regime'],
  ])('%s %s', (group, key, text) => {
    expect(en[group][key]).toBe(text);
  });

  it('the regime note starts with the default regime and the seventh proviso has its tooltip', () => {
    expect(en.labels[`${PI}filingstatus_taxregimedetails_note_dummy1`]).toMatch(/^Note- The default regime under section 115BAC\(1A\) is the ‘new regime’\./);
    expect(en.notes[`${PI}filingstatus_seventhprovisio139details_seventhprovisio139`]).toMatch(/^To be ﬁlled only if a person is not required/);
    expect(en.notes[`${PI}filingstatus_taxregimedetails_form10ieaearlierayoldregime`]).toMatch(/80CCD\(2\)/);
  });
});
