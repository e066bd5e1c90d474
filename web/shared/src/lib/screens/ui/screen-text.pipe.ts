import { Pipe, PipeTransform } from '@angular/core';
import { TranslateService } from '@ngx-translate/core';
import { screenText } from '../screen-texts';

/** `translate` of the engine's translator; impure so a language change shows at once. */
@Pipe({ name: 'screenText', standalone: false, pure: false })
export class ScreenTextPipe implements PipeTransform {
  constructor(private translate: TranslateService) {}

  transform(key: string, params?: Record<string, unknown>): string {
    return screenText(key, this.translate.instant(key, params));
  }
}
