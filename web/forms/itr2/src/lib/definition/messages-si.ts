// Texts of Schedule SI's checks on the capital-gain incomes a user edits,
// numbered as the checks raise them (rules/schedule-si/checks.ts).
import type { FieldMessagesSpec } from '../../../../../shared/src/lib/form-kit/table-format';

const above = (what: string, item: string) =>
  `Amount reported at '${what}' of Schedule SI can not be more than amount at Sl. No. ${item} of Schedule CG`;
const notPool = (rate: string, line: string) =>
  `The amount entered for ${rate} in Schedule SI is not equal to Sl. No. ${line} of Schedule BFLA. Kindly recheck the amounts entered in Schedule SI`;

export const SCHEDULE_SI_MESSAGES: Record<string, FieldMessagesSpec> = {
  'ScheduleSI.SplCodeRateTax.SplRateInc': {
    v: [
      above('Pass Through Income in the nature of Short Term Capital Gain chargeable @ 30% ', 'A7b'),
      notPool('STCG@30%', '3iv'),
      above('Short term capital gains other than 111A of a foreign institutional investor u/s 115AD(1)(ii)', 'A4e'),
      notPool('STCG@20%', '3iii'),
      above('Short term capital gains on STT paid shares and units u/s 111A', 'A2e and A3a'),
      above('Pass Through Income in the nature of Short Term Capital Gain chargeable @ 20% ', 'A7a'),
      above('Short term capital gains u/s 111A of a foreign institutional investor u/s 115AD(1)(b)(ii)', 'A2e'),
      notPool('LTCG@12.5%', '3vii'),
      above('Long term capital gains on STT paid equity shares and units u/s 112A', 'B3c'),
      above('Long term capital gains u/s 112A of a non-resident u/s 115AD(1)(b)(iii) proviso', 'B6c'),
      above('Pass Through Income in the nature of Long Term Capital Gain u/s 112A chargeable @ 12.5% ', 'B10a1'),
      above('Pass Through Income in the nature of Long Term Capital Gain chargeable @ 12.5% ', 'B10a2'),
      above('Long term capital gains of a non-resident Indian on a foreign exchange asset u/s 115E(b)', 'B7c'),
      above('Long term capital gains other than 112A of a foreign institutional investor u/s 115AD(1)(b)(iii)', 'B5e'),
      above('Long term capital gains on GDRs of a resident employee u/s 115ACA(1)(b)', 'B2e'),
      above('Long term capital gains on bonds or GDRs bought in foreign currency u/s 115AC(1)(c)', 'B5e'),
      above('Long term capital gains on unlisted securities of a non-resident u/s 112(1)(c)(iii)', 'B5e'),
      above('Long term capital gains on other assets u/s 112', 'B1g, B4c, B8e and B9'),
      above('Long term capital gains on listed securities or units u/s 112(1)', 'B2e'),
    ],
  },
};
