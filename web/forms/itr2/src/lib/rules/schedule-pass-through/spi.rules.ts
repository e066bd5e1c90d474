// Rules of Schedule SPI: placeholder Aadhaar numbers are refused.
import { messagesOf } from '../../../../../../shared/src/lib/form-kit/check-kit';
import { str, type FormRuleContext, type RuleOverrides } from '../../../../../../shared/src/lib/form-kit/rule-kit';
import { spiAadhaarRefused, SPI_AADHAAR_TEXT } from '../../../../../../shared/src/lib/schedules/pass-through/spi';
import { SPI_AADHAAR } from './ids';

export function scheduleSPIRules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const m = messagesOf(ctx);
  return {
    [SPI_AADHAAR]: { checks: (e) => (spiAadhaarRefused(str(e.value)) ? m.error(e.name, SPI_AADHAAR_TEXT) : undefined) },
  };
}
