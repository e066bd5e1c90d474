// What the Schedule FA and AL rules read.
import { addressReads } from '../../../../../../shared/src/lib/form-kit/address-rules';
import { declareReads } from '../../../../../../shared/src/lib/form-kit/reads';
import { AL, AL_ADDRESS, AL_QUESTION, ASSET_OUT_INDIA_FLAG, FA, FA_OFFERED_INCOME, FA_TABLES, faTable, RESIDENCE, TOTAL_INCOME } from './ids';

const address = addressReads(AL_ADDRESS);
const offered = Object.entries(FA_OFFERED_INCOME).flatMap(([t, { flag, block }]) => block.map((c) => [`${faTable(t)}.${c}`, [`${faTable(t)}.${flag}`]] as const));

export const SCHEDULE_FA_AL_READS = declareReads('ITR2', {
  formula: {
    // Also the table, so that a row added whole gets its name.
    ...Object.fromEntries(FA_TABLES.map((t) => [`${faTable(t)}.CountryName`, [faTable(t), `${faTable(t)}.CountryCodeExcludingIndia`]])),
    ...address.formula,
  },
  checks: {
    [FA]: [RESIDENCE, ASSET_OUT_INDIA_FLAG, ...FA_TABLES.map(faTable)],
    [ASSET_OUT_INDIA_FLAG]: [RESIDENCE, ...FA_TABLES.map(faTable)],
    ...Object.fromEntries(FA_TABLES.map((t) => [faTable(t), [RESIDENCE]])),
    ...Object.fromEntries(offered),
    [AL]: [TOTAL_INCOME],
    [AL_QUESTION]: [TOTAL_INCOME],
    ...address.checks,
  },
});
