import { Component } from '@angular/core';

// A page with nothing on it: the engine's empty route, and the stand-in for
// engine pages that are not built yet.
@Component({ selector: 'lib-blank-page', standalone: false, template: '' })
export class BlankPageComponent {}
