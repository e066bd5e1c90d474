// Who the taxpayer is, as the surcharge and interest rules ask it beyond the
// tax lines' own ids: the answer to whether there is business income (the
// resident senior without it owes no advance tax).
import { TAXPAYER as PERSON, TAXPAYER_READS as PERSON_READS } from './total-income/ids';

export const TAXPAYER = { ...PERSON, businessIncome: 'PartA_GEN1.FilingStatus.IncFrmBusOrProf' };
export const TAXPAYER_READS: readonly string[] = [...PERSON_READS, TAXPAYER.businessIncome];
