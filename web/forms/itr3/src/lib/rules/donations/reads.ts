// What the donation schedules' rules read.
import { addressReads } from 'orvane-shared/lib/form-kit/address-rules';
import { declareReads } from 'orvane-shared/lib/form-kit/reads';
import { DONEE_ADDRESSES } from './addresses';
import { COMPUTED } from './computations';
import { G80_TABLES, g80Rows, GGA_ROWS, GGC_ROWS, OWN_PANS, RA_ROWS } from './ids';

const OWN = [OWN_PANS.pan, OWN_PANS.verifier];
const ALL_80G = G80_TABLES.flatMap((t) => [g80Rows(t.key), `${g80Rows(t.key)}.DoneePAN`, `${g80Rows(t.key)}.ArnNbr`, `${g80Rows(t.key)}.DonationAmtCash`]);
const cells = (rows: string, names: string[]) => [rows, ...names.map((n) => `${rows}.${n}`)];
const GGC_ROW = cells(GGC_ROWS, ['DonationAmtCash', 'DonationAmtOtherMode', 'TransactionRefNum', 'IFSCCode', 'DonationAmt', 'EligibleDonationAmt']);

export const DONATION_SCHEDULE_READS = declareReads('ITR3', {
  formula: Object.fromEntries(COMPUTED.map((c) => [c.id, c.reads])),
  checks: {
    ...Object.fromEntries(G80_TABLES.flatMap((t) => {
      const rows = g80Rows(t.key);
      const amounts = cells(rows, ['DonationAmtCash', 'DonationAmtOtherMode']);
      return [
        [`${rows}.DoneePAN`, [...OWN, ...ALL_80G]],
        [`${rows}.DonationAmtCash`, [...amounts, `${rows}.DoneePAN`]],
        [`${rows}.DonationAmtOtherMode`, amounts],
        [`${rows}.TransactionRefNum`, amounts],
        [`${rows}.IFSCCode`, amounts],
      ];
    })),
    [`${GGA_ROWS}.DoneePAN`]: [...OWN, GGA_ROWS, `${GGA_ROWS}.DoneePAN`],
    ...Object.fromEntries([GGA_ROWS, RA_ROWS].flatMap((rows) => ['DonationAmtCash', 'DonationAmtOtherMode'].map((c) => [`${rows}.${c}`, cells(rows, ['DonationAmtCash', 'DonationAmtOtherMode'])]))),
    [`${RA_ROWS}.DoneePAN`]: OWN,
    ...Object.fromEntries(['DonationDate', 'DonationAmtCash', 'DonationAmtOtherMode', 'TransactionRefNum', 'IFSCCode', 'PoliticalPartyName', 'PoliticalPartyPAN']
      .map((c) => [`${GGC_ROWS}.${c}`, c === 'PoliticalPartyPAN' ? [...OWN, ...GGC_ROW] : GGC_ROW])),
  },
});

for (const a of DONEE_ADDRESSES) declareReads('ITR3', addressReads(a));
